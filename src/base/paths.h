// Paths on this platform: file names matched without regard to case, and paths stored in data.
#pragma once

#include <string>

namespace base {

// Returns the path of the existing entry whose name matches each component of `path` without regard
// to case (an exact match wins). Components that match nothing are kept as given, so the result also
// serves to create a new file.
std::string ResolveCase(const std::string& path);

// ResolveCase(path) when it names an existing file or folder, else an empty string: one look-up when
// the name exists as given.
std::string ExistingPath(const std::string& path);

// Joins a folder and a name with one '/'.
std::string JoinPath(const std::string& folder, const std::string& name);

// True when `name` is a bare file name: not empty, no path separator of either platform, no drive
// letter, and not "." or ".." (nor containing ".." as a component).
bool IsBareFileName(const std::string& name);

// Converts a path in the stored form of league and settings files (backslashes, a drive letter) to a path
// here. A stored path under "\veltro-data\basketball" is placed under dataRoot; any other absolute stored
// path loses its drive letter and becomes relative to dataRoot. The result never climbs out of
// dataRoot through "..". A path with no backslash and no drive is returned as it is.
std::string ConvertStoredPath(const std::string& stored, const std::string& dataRoot);

// True when `name`, a file name read from data, names a file inside the folder it belongs to: a bare file
// name, or one whose "\" names a subfolder of that folder ("Sub\name.jpg"). False for a name holding a
// "/", and for one that would leave the folder: a "..", "." or empty part (an absolute "\..." among
// them) or a drive.
bool IsNameInFolder(const std::string& name);

// The path in `folder` of the file that `name` (IsNameInFolder) names there, a name with "\" converted
// as stored paths are (ConvertStoredPath); empty when the name would leave the folder.
std::string PathInFolder(const std::string& folder, const std::string& name);

// Creates a folder and its parents; an existing folder is fine. Returns false on failure.
bool EnsureFolder(const std::string& path);

// True when the path names an existing file or folder (case-insensitive).
bool PathExists(const std::string& path);

// The path without its trailing separators, "/" or "\\" as a user or a stored path writes them; a path of
// one character ("/") stays as it is.
std::string WithoutTrailingSeparators(std::string path);

// The last component of a path ("a/b/c" gives "c"; a trailing separator is ignored).
std::string LastComponent(const std::string& path);

}  // namespace base
