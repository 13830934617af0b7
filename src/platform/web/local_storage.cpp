/*
 * Stores files as localStorage entries. Each method that takes a name checks it, turns it into a
 * key and calls a small JavaScript function that catches the browser's exceptions and returns 0
 * instead. Bytes become characters 0 to 255 on the way in and bytes again on the way out. rename()
 * is built from read, write and remove, and leaves a note in a flag that all LocalStorage objects
 * share.
 */
#include "platform/web/local_storage.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <limits>
#include <utility>

// clang-format off
// A write that sticks: some private windows take it without a word and keep nothing.
EM_JS(int, tumbra_ls_usable, (), {
    try {
        const probe = "tumbra/.probe";
        // The current time as the value keeps a probe left from an earlier visit from passing for
        // this write.
        const value = String(Date.now());
        localStorage.setItem(probe, value);
        const kept = localStorage.getItem(probe) === value;
        localStorage.removeItem(probe);
        return kept ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, tumbra_ls_has, (const char* key), {
    try { return localStorage.getItem(UTF8ToString(key)) === null ? 0 : 1; } catch (e) { return 0; }
});

// The value's bytes in a buffer of ours (freed by the caller), its size in *size; null when absent
// or longer than max_size bytes. A value that some other script stored with wider characters is
// read as its UTF-8 form.
EM_JS(unsigned char*, tumbra_ls_get, (const char* key, double max_size, int* size), {
    let value;
    try { value = localStorage.getItem(UTF8ToString(key)); } catch (e) { return 0; }
    if (value === null || value.length > max_size) return 0;
    let bytes = new Uint8Array(value.length);
    for (let i = 0; i < value.length; ++i) {
        const code = value.charCodeAt(i);
        // Such a character cannot come from tumbra_ls_set, so the bytes gathered so far are
        // discarded and the whole value is encoded: "é€" gives 2 + 3 = 5 bytes. The size is
        // therefore checked again below.
        if (code > 255) {
            bytes = new TextEncoder().encode(value);
            break;
        }
        bytes[i] = code;
    }
    if (bytes.length > max_size) return 0;
    const buffer = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, buffer);
    HEAP32[size >> 2] = bytes.length;
    return buffer;
});

// Each byte becomes an argument of fromCharCode, and engines limit how many a call may take, hence
// the pieces: 20000 bytes go as 8192, 8192 and 3616.
EM_JS(int, tumbra_ls_set, (const char* key, const unsigned char* bytes, int size), {
    let value = "";
    for (let i = 0; i < size; i += 8192)
        value += String.fromCharCode.apply(null, HEAPU8.subarray(bytes + i, bytes + Math.min(size, i + 8192)));
    try { localStorage.setItem(UTF8ToString(key), value); return 1; } catch (e) { return 0; }
});

// Removing a key that does not exist also returns 1.
EM_JS(int, tumbra_ls_remove, (const char* key), {
    try { localStorage.removeItem(UTF8ToString(key)); return 1; } catch (e) { return 0; }
});
// clang-format on

namespace tumbra {

bool LocalStorage::usable() {
    return tumbra_ls_usable() != 0;
}

bool LocalStorage::exists(std::string_view name) const {
    return valid_file_name(name) && tumbra_ls_has(key(name).c_str()) != 0;
}

std::optional<std::string> LocalStorage::read(std::string_view name, std::size_t max_size) const {
    if (!valid_file_name(name)) return std::nullopt;
    int size = 0;
    // As a double, the largest 32-bit size, which rename() passes, arrives as 4294967295 and not
    // as -1.
    unsigned char* bytes = tumbra_ls_get(key(name).c_str(), static_cast<double>(max_size), &size);
    if (!bytes) return std::nullopt;
    // The explicit length keeps zero bytes in the text; the buffer has no terminator.
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    std::free(bytes);
    return text;
}

bool LocalStorage::write(std::string_view name, std::string_view text) {
    if (!valid_file_name(name)) return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    return tumbra_ls_set(key(name).c_str(), bytes, static_cast<int>(text.size())) != 0;
}

bool LocalStorage::remove(std::string_view name) {
    return valid_file_name(name) && tumbra_ls_remove(key(name).c_str()) != 0;
}

namespace {
bool dropped = false;
}  // namespace

bool LocalStorage::rename(std::string_view from, std::string_view to) {
    // Checked before anything else: a bad target name would make write() fail, and the fallback
    // below would then delete the source.
    if (!valid_file_name(to)) return false;
    auto text = read(from, std::numeric_limits<std::size_t>::max());
    if (!text) return false;
    if (write(to, *text)) return remove(from);
    // The write failed, so removing the source frees its room. The result is true although nothing
    // exists under the new name; only the flag tells the difference.
    if (!remove(from)) return false;
    dropped = true;
    return true;
}

bool LocalStorage::take_dropped() {
    return std::exchange(dropped, false);
}

}  // namespace tumbra
