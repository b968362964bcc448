// The embedded-file store: exact, case-sensitive names over bytes that are never copied.
#include "platform/store.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct Entry {
    const unsigned char* data;
    int length;
};

struct Store {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> entries;
    std::vector<std::string> order;  // names in registration order
};

Store& TheStore() {
    static Store* store = new Store;  // never destroyed: entries may be asked for at exit
    return *store;
}

// Looks an entry up; false when name is null or not registered.
bool Find(const char* name, Entry& out) {
    if (name == nullptr) return false;
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    auto it = store.entries.find(name);
    if (it == store.entries.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

bool RegisterEmbeddedFile(const char* name, const unsigned char* data, int length) {
    if (name == nullptr || length < 0 || (data == nullptr && length > 0)) return false;
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    if (!store.entries.emplace(name, Entry{data, length}).second) return false;  // kept
    store.order.emplace_back(name);
    return true;
}

std::vector<std::string> EmbeddedFileNames() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.order;
}

const unsigned char* EmbeddedFileData(const char* name) {
    Entry e;
    return Find(name, e) ? e.data : nullptr;
}

int EmbeddedFileLength(const char* name) {
    Entry e;
    return Find(name, e) ? e.length : 0;
}

Stream* OpenEmbeddedFile(const char* name, bool /*readable*/, bool writable) {
    if (writable) return nullptr;
    Entry e;
    if (!Find(name, e)) return nullptr;
    return OpenMemoryStream(e.data, e.length);
}

void ClearEmbeddedFilesForTest() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.entries.clear();
    store.order.clear();
}

Stream* OpenStream(const std::string& url, bool readable, bool writable) {
    const std::string prefix = kEmbeddedPrefix;
    if (url.compare(0, prefix.size(), prefix) == 0) {
        // The name reaches the store unchanged: nothing is trimmed or folded.
        return OpenEmbeddedFile(url.c_str() + prefix.size(), readable, writable);
    }
    // Plain files are opened with ReadFile and WriteFile (files.h).
    return nullptr;
}
