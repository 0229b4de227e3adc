// The resources of the built programs, read from their files as Explorer and the loader read
// them: the embedded manifest, the main icon's images, the version resource and the dialog
// templates; and the same of the installer, when check-packages.sh names it in
// RESULTOR_INSTALLER.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dialog/DialogLayout.h"
#include "dialog/Resource.h"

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

// x, y, width, height in dialog units.
struct Place {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Control {
  int id = 0;
  std::wstring text;  // an ordinal (the icon's id) as "#" and its number
  Place place;
};

struct DialogTemplate {
  std::wstring caption;
  int width = 0, height = 0;
  std::vector<Control> controls;
};

// An extended template (DLGTEMPLATEEX, then a DLGITEMTEMPLATEEX for each control), field by
// field; a template cut short is not Complete().
class TemplateReader {
 public:
  explicit TemplateReader(const std::string& bytes) : m_bytes(bytes) {}

  DialogTemplate Read() {
    DialogTemplate dialog;
    const auto version = Next<WORD>();
    const auto signature = Next<WORD>();
    if (version != 1 || signature != 0xFFFF) m_complete = false;
    Next<DWORD>();  // help id
    Next<DWORD>();  // extended style
    const auto style = Next<DWORD>();
    const WORD count = Next<WORD>();
    Next<short>();  // x and y: the dialog opens centred
    Next<short>();
    dialog.width = Next<short>();
    dialog.height = Next<short>();
    NameOrOrdinal();  // menu
    NameOrOrdinal();  // window class
    dialog.caption = NameOrOrdinal();
    if (style & DS_SETFONT) {
      Next<WORD>();  // point size
      Next<WORD>();  // weight
      Next<BYTE>();  // italic
      Next<BYTE>();  // character set
      NameOrOrdinal();
    }
    for (WORD i = 0; i < count && m_complete; ++i) dialog.controls.push_back(NextControl());
    return dialog;
  }

  bool Complete() const { return m_complete; }

 private:
  template <typename T>
  T Next() {
    T value{};
    if (m_at + sizeof value > m_bytes.size()) {
      m_complete = false;
      return value;
    }
    std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
    m_at += sizeof value;
    return value;
  }

  // A string of WCHARs up to its zero, 0xFFFF and an ordinal, or a lone zero for none.
  std::wstring NameOrOrdinal() {
    const auto first = Next<WORD>();
    if (first == 0xFFFF) return L"#" + std::to_wstring(Next<WORD>());
    std::wstring name;
    for (WORD c = first; c != 0 && m_complete; c = Next<WORD>()) name += static_cast<wchar_t>(c);
    return name;
  }

  Control NextControl() {
    m_at = (m_at + 3) & ~std::size_t{3};  // each control starts on a DWORD boundary
    Control control;
    Next<DWORD>();  // help id
    Next<DWORD>();  // extended style
    Next<DWORD>();  // style
    control.place.x = Next<short>();
    control.place.y = Next<short>();
    control.place.width = Next<short>();
    control.place.height = Next<short>();
    control.id = static_cast<int>(Next<DWORD>());
    NameOrOrdinal();  // window class
    control.text = NameOrOrdinal();
    m_at += Next<WORD>();  // creation data
    return control;
  }

  const std::string& m_bytes;
  std::size_t m_at = 0;
  bool m_complete = true;
};

constexpr int kNoId = -1;  // a static control's id in the resource script

std::wstring Ordinal(int id) { return L"#" + std::to_wstring(id); }

const struct {
  int id;
  DialogTemplate expected;
} kDialogs[] = {
    {IDD_MAIN_DIALOG,
     {L"" MAIN_DIALOG_CAPTION,
      MAIN_DIALOG_SIZE,
      {
          {IDC_DOCUMENT_EDIT, L"", {DOCUMENT_EDIT_PLACE}},
          {IDC_BROWSE_BUTTON, L"" BROWSE_BUTTON_TEXT, {BROWSE_BUTTON_PLACE}},
          {kNoId, L"" DOCUMENT_LABEL_TEXT, {DOCUMENT_LABEL_PLACE}},
          {IDC_GET_RESULT_BUTTON, L"" GET_RESULT_BUTTON_TEXT, {GET_RESULT_BUTTON_PLACE}},
          {IDC_RESULT_EDIT, L"", {RESULT_EDIT_PLACE}},
      }}},
    {IDD_ABOUT_DIALOG,
     {L"" ABOUT_DIALOG_CAPTION,
      ABOUT_DIALOG_SIZE,
      {
          {kNoId, Ordinal(IDI_MAIN_ICON), {ABOUT_ICON_PLACE}},
          {kNoId, L"" ABOUT_VERSION_TEXT, {ABOUT_VERSION_PLACE}},
          {kNoId, L"" ABOUT_COPYRIGHT_TEXT, {ABOUT_COPYRIGHT_PLACE}},
          {IDOK, L"" ABOUT_OK_TEXT, {ABOUT_OK_PLACE}},
      }}},
};

std::string Narrow(const std::wstring& wide) { return std::string(wide.begin(), wide.end()); }

// Each dialog's caption and size and each control's id, text and place are those of
// DialogLayout.h, which the Qt dialogs are laid out by: a number or a text typed into the resource
// script instead of taken from there shows here.
TEST(ProgramResources, EachDialogTemplateAsTheLayoutGivesIt) {
  const ResourceFile file(BuildFolder() / "resultor.exe");
  ASSERT_TRUE(file);
  for (const auto& dialog : kDialogs) {
    SCOPED_TRACE("dialog " + std::to_string(dialog.id));
    const std::string bytes = file.Bytes(RT_DIALOG, MAKEINTRESOURCEW(dialog.id));
    ASSERT_FALSE(bytes.empty()) << "no such template";
    TemplateReader reader(bytes);
    const DialogTemplate found = reader.Read();
    ASSERT_TRUE(reader.Complete()) << "a template cut short";
    const DialogTemplate& expected = dialog.expected;
    EXPECT_EQ(found.caption, expected.caption);
    EXPECT_EQ(found.width, expected.width);
    EXPECT_EQ(found.height, expected.height);
    ASSERT_EQ(found.controls.size(), expected.controls.size());
    for (std::size_t i = 0; i < found.controls.size(); ++i) {
      const Control& control = found.controls[i];
      const Control& wanted = expected.controls[i];
      SCOPED_TRACE("control " + std::to_string(i) + " " + Narrow(wanted.text));
      EXPECT_EQ(control.id, wanted.id);
      EXPECT_EQ(control.text, wanted.text);
      EXPECT_EQ(control.place.x, wanted.place.x);
      EXPECT_EQ(control.place.y, wanted.place.y);
      // An icon control takes the icon's own size, and the resource compiler keeps none for it.
      if (control.text == Ordinal(IDI_MAIN_ICON)) continue;
      EXPECT_EQ(control.place.width, wanted.place.width);
      EXPECT_EQ(control.place.height, wanted.place.height);
    }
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
  // Drawn sharp at any DPI rather than scaled up blurred.
  const std::string manifest = file.Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
  EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << manifest;
}

}  // namespace
