// The resources of the built programs, read from their files as Explorer and the loader read
// them: the embedded manifest, the main icon's images and the version resource; and the same of
// the installer, when check-packages.sh names it in RESULTOR_INSTALLER.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Beside this test program, as the build puts every program in one folder.
fs::path BuildFolder() {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  return fs::path(self).parent_path();
}

// A program file opened for its resources only: nothing of it runs.
class ResourceFile {
 public:
  explicit ResourceFile(const fs::path& path)
      : m_module(::LoadLibraryExW(path.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ResourceFile() {
    if (m_module) ::FreeLibrary(m_module);
  }
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  explicit operator bool() const { return m_module != nullptr; }

  // The bytes of resource `id` of `type`; empty when there is none.
  std::string Bytes(LPCWSTR type, LPCWSTR id) const {
    HRSRC found = ::FindResourceW(m_module, id, type);
    if (!found) return {};
    const void* data = ::LockResource(::LoadResource(m_module, found));
    return std::string(static_cast<const char*>(data), ::SizeofResource(m_module, found));
  }

  // The first icon group's name, the file's icon in Explorer.
  std::wstring FirstIconGroup() const {
    std::wstring name;
    ::EnumResourceNamesW(m_module, RT_GROUP_ICON, &FirstName, reinterpret_cast<LONG_PTR>(&name));
    return name;
  }

 private:
  static BOOL CALLBACK FirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) {
    auto& text = *reinterpret_cast<std::wstring*>(found);
    text = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
    return FALSE;
  }

  HMODULE m_module;
};

// One image of an icon group, as GRPICONDIRENTRY describes it.
struct IconImage {
  int size;
  int bitsPerPixel;
  bool operator==(const IconImage&) const = default;
};

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

std::vector<IconImage> IconImages(const ResourceFile& file, const std::wstring& group) {
  const std::string bytes = file.Bytes(RT_GROUP_ICON, group.c_str());
  std::vector<IconImage> images;
  if (bytes.size() < 6) return images;
  const WORD count = *reinterpret_cast<const WORD*>(bytes.data() + 4);
  for (WORD i = 0; i < count && 6 + (i + 1) * sizeof(GroupIconEntry) <= bytes.size(); ++i) {
    const auto& entry =
        *reinterpret_cast<const GroupIconEntry*>(bytes.data() + 6 + i * sizeof(GroupIconEntry));
    images.push_back({entry.width == 0 ? 256 : entry.width, entry.bitCount});
  }
  std::sort(images.begin(), images.end(),
            [](const IconImage& a, const IconImage& b) { return a.size < b.size; });
  return images;
}

const std::vector<IconImage> kMainIconImages = {{16, 32}, {24, 32}, {32, 32}, {48, 32}, {256, 32}};

struct Version {
  DWORD fileMajor = 0, fileMinor = 0;
  std::wstring productName, productVersion, fileVersion, copyright, originalName;
};

Version VersionOf(const fs::path& path) {
  Version version;
  DWORD ignored = 0;
  std::vector<char> data(::GetFileVersionInfoSizeW(path.c_str(), &ignored));
  if (data.empty() ||
      !::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data())) {
    return version;
  }
  void* value = nullptr;
  UINT length = 0;
  if (::VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    version.fileMajor = HIWORD(fixed->dwFileVersionMS);
    version.fileMinor = LOWORD(fixed->dwFileVersionMS);
  }
  const auto text = [&](const wchar_t* name) {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    if (!::VerQueryValueW(data.data(), key.c_str(), &value, &length) || length == 0) {
      return std::wstring();
    }
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
  };
  version.productName = text(L"ProductName");
  version.productVersion = text(L"ProductVersion");
  version.fileVersion = text(L"FileVersion");
  version.copyright = text(L"LegalCopyright");
  version.originalName = text(L"OriginalFilename");
  return version;
}

const std::wstring kVersion =
    std::to_wstring(RESULTOR_VERSION_MAJOR) + L"." + std::to_wstring(RESULTOR_VERSION_MINOR);

const wchar_t* const kPrograms[] = {L"resultor.exe", L"resultor-report.exe"};

TEST(ProgramResources, EachProgramEmbedsTheManifest) {
  for (const wchar_t* program : kPrograms) {
    SCOPED_TRACE(fs::path(program).string());
    const ResourceFile file(BuildFolder() / program);
    ASSERT_TRUE(file);
    const std::string manifest = file.Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty()) << "no resource 1 of type 24";
    for (const char* setting : {
             R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
             ">PerMonitorV2, PerMonitor</dpiAwareness>",
             ">true/pm</dpiAware>",
             ">true</longPathAware>",
             R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",
             R"(<requestedExecutionLevel level="asInvoker")",
         }) {
      EXPECT_NE(manifest.find(setting), std::string::npos) << setting;
    }
  }
}

TEST(ProgramResources, EachProgramHasTheMainIconAndTheVersion) {
  for (const wchar_t* program : kPrograms) {
    SCOPED_TRACE(fs::path(program).string());
    const ResourceFile file(BuildFolder() / program);
    ASSERT_TRUE(file);
    EXPECT_EQ(file.FirstIconGroup(), L"#128");
    EXPECT_EQ(IconImages(file, L"#128"), kMainIconImages);

    const Version version = VersionOf(BuildFolder() / program);
    EXPECT_EQ(version.fileMajor, static_cast<DWORD>(RESULTOR_VERSION_MAJOR));
    EXPECT_EQ(version.fileMinor, static_cast<DWORD>(RESULTOR_VERSION_MINOR));
    EXPECT_EQ(version.productName, L"Resultor");
    EXPECT_EQ(version.productVersion, kVersion);
    EXPECT_EQ(version.fileVersion, kVersion);
    EXPECT_EQ(version.originalName, program);
    EXPECT_EQ(version.copyright, L"Copyright (c) 2026 The Resultor authors");
  }
}

// The installer carries the program's icon (every image of it) and a version of its own.
TEST(ProgramResources, TheInstallerHasTheProgramsIconAndTheVersion) {
  const char* installer = std::getenv("RESULTOR_INSTALLER");
  if (!installer) GTEST_SKIP() << "packaging/windows/check-packages.sh names the installer";
  const ResourceFile file(installer);
  ASSERT_TRUE(file);
  const std::wstring group = file.FirstIconGroup();
  ASSERT_FALSE(group.empty());
  EXPECT_EQ(IconImages(file, group), kMainIconImages);
  const Version version = VersionOf(installer);
  EXPECT_EQ(version.fileMajor, static_cast<DWORD>(RESULTOR_VERSION_MAJOR));
  EXPECT_EQ(version.fileMinor, static_cast<DWORD>(RESULTOR_VERSION_MINOR));
  EXPECT_EQ(version.productName, L"Resultor");
  EXPECT_EQ(version.productVersion, kVersion);
  EXPECT_EQ(version.copyright, L"Copyright (c) 2026 The Resultor authors");
}

}  // namespace
