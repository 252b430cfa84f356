/*
 * Implements the file-system operations with POSIX calls. Windows-1250 paths are converted to
 * UTF-8 for stat, opendir and unlink, and names from readdir are converted back. FindEntries
 * imitates a Windows wildcard search by upper-casing both the pattern and each name and matching
 * them with WildcardMatch.
 */
#include <dirent.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

#include "data/file_system.h"
#include "text/ansi_text.h"

namespace data {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

bool StatPath(const std::string& path, struct stat& info) {
    return stat(text::ToUtf8(path).c_str(), &info) == 0;
}

// '*' matches any run of characters, '?' exactly one. Both texts are already upper-cased. On a
// mismatch after a '*', that '*' takes one more character: linear in practice, never exponential.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    // p and n walk the pattern and the name; starP is the last '*' seen and starN is where its
    // match currently ends. For "A*C" against "ABC": 'A' matches, '*' sets starP=1 and starN=1,
    // 'C' fails against 'B', the star takes 'B' (p=2, n=2), then 'C' matches and the pattern is
    // used up, so the result is true.
    size_t p = 0;
    size_t n = 0;
    size_t starP = std::string_view::npos;
    size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

PathKind ExaminePath(const std::string& path) {
    struct stat info {};
    if (StatPath(path, info)) return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::File;
    // errno is read right after stat fails; ENOTDIR means some part of the path is a file, so it
    // counts as not found.
    return errno == ENOENT || errno == ENOTDIR ? PathKind::NotFound : PathKind::Unknown;
}

bool FileExists(const std::string& path) { return ExaminePath(path) == PathKind::File; }

// Any stat failure gives false here, unlike ExaminePath's Unknown.
bool DirectoryExists(const std::string& path) {
    struct stat info {};
    return StatPath(path, info) && S_ISDIR(info.st_mode);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(text::ToUtf16(path)), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    // istream::read turns a read error (a folder opened as a file, say) into badbit, not a throw.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, in.gcount());
    // End of file sets only failbit and eofbit; badbit marks a real read error.
    if (in.bad()) return std::nullopt;
    return bytes;
}

void DeleteFileIfPossible(const std::string& path) { unlink(text::ToUtf8(path).c_str()); }

std::vector<std::string> FindEntries(const std::string& pattern) {
    // "/data/Agenda.*" gives folder "/data" and pattern "AGENDA.*"; a pattern without a separator
    // searches ".", and one at position 0 searches the root.
    size_t slash = pattern.rfind(kPathSeparator);
    std::string folder = slash == std::string::npos ? "."
                         : slash == 0               ? std::string(1, kPathSeparator)
                                                    : pattern.substr(0, slash);
    std::string wanted =
        text::AnsiUpperCase(slash == std::string::npos ? pattern : pattern.substr(slash + 1));

    std::vector<std::string> names;
    DirHandle dir(opendir(text::ToUtf8(folder).c_str()));
    if (!dir) return names;
    while (const dirent* entry = readdir(dir.get())) {
        std::string_view utf8 = entry->d_name;
        if (utf8 == "." || utf8 == "..") continue;
        // Each name is converted back before upper-casing, so case folding follows the same
        // Windows-1250 rules as the pattern.
        std::string name = text::FromUtf8(utf8);
        if (WildcardMatch(wanted, text::AnsiUpperCase(name))) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace data
