#!/usr/bin/env bash
# Keeps the house in shape: folders include one way (platform <- game <- flight, frontend
# <- app), only platform/ includes the system libraries, no .cpp file declares an extern of
# its own (declarations live in the headers), and every .cpp opens with a line saying what
# it is. Prints each breach; status 1 if any.
set -uo pipefail
cd "$(dirname "$0")/.."

fail=0
breach() {
    echo "$1"
    fail=1
}

# May folder $1 include a header of folder $2?
allowed() {
    case "$1:$2" in
        platform:platform) return 0 ;;
        game:platform | game:game) return 0 ;;
        flight:platform | flight:game | flight:flight) return 0 ;;
        frontend:platform | frontend:game | frontend:frontend) return 0 ;;
        app:*) return 0 ;;
    esac
    return 1
}

for dir in platform game flight frontend app; do
    [ -d "$dir" ] || continue
    while IFS= read -r -d '' file; do
        while IFS= read -r line; do
            target="${line#*\"}"
            target="${target%%/*}"
            allowed "$dir" "$target" || breach "$file: $dir/ may not include $target/: $line"
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' "$file")
        if [ "$dir" != platform ]; then
            grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(SDL|GL/|epoxy/|png\.h|pngconf|jpeglib|jerror|ft2build|freetype|fontconfig/|X11/)' "$file" |
                while IFS= read -r hit; do echo "$hit: system library outside platform/"; done |
                grep . && fail=1
        fi
        if [[ "$file" == *.cpp ]]; then
            grep -nHE '^[[:space:]]*extern[[:space:]]+[^"[:space:]]' "$file" |
                while IFS= read -r hit; do echo "$hit: extern declaration in a .cpp file"; done |
                grep . && fail=1
        fi
    done < <(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
done

while IFS= read -r -d '' file; do
    head -n 1 "$file" | grep -q '^// ' || breach "$file: does not open with a line saying what it is"
done < <(find app game flight frontend platform tests bench tools -type f -name '*.cpp' -print0 2>/dev/null)

exit $fail
