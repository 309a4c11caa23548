// Builds small zip packages in a test, with any member names and kinds (links too), through libzip.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

struct ZipMember {
  std::string name;  // as stored, "../x" and "/etc/x" included
  std::string bytes;
  bool link = false;  // stored as a link to `bytes`
};

inline void MakeZip(const std::string& path, const std::vector<ZipMember>& members) {
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) throw std::runtime_error("cannot create " + path);
  for (const ZipMember& m : members) {
    zip_source_t* source = zip_source_buffer(zip, m.bytes.data(), m.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, m.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("cannot add " + m.name);
    const zip_uint32_t mode = (m.link ? S_IFLNK | 0777 : S_IFREG | 0644);
    zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16);
  }
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace testsupport
