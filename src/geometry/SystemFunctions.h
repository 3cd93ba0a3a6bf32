#pragma once

#include <string>
#include <string_view>

class CRegistryStore;

// The program's folders, its version and the system questions the start-up
// asks. Folder results end with a separator ("/" for the Linux folders found
// here) and functions returning int give 1 on success, 0 on failure.

// The folder of the program's own data: the executable's folder in the build
// tree, or "<prefix>/share/kalvento3/" when the program is installed in
// "<prefix>/bin".
int GetProgramFolderPath(std::string& out);

// Makes the program folder the current folder and then enters path, so a
// relative path is taken from the program folder. True when both succeed.
bool EnterProgramRelativeFolder(std::string_view path);

// Whether path names a folder, a relative path being taken from the program
// folder; on success out (when given) receives the folder's full path with a
// separator appended. The current folder is not changed.
int ResolveProgramRelativeFolder(std::string_view path, std::string* out);

// The user data folder: the installation's "UserPath" when it names a folder,
// else "Kalvento3/" under the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share), created when missing; 1 when one of those is found. Else the
// program folder with the result of GetProgramFolderPath.
int GetUserDataFolder(std::string& out, CRegistryStore* registry = nullptr);

// The installation key that holds "UserPath", under HKEY_LOCAL_MACHINE.
constexpr std::string_view kInstallKeyPath = "SOFTWARE\\VENMARO\\Kalvento3\\3.5\\INSTALL";

// Every system this program runs on has the behaviour of the newer Windows
// versions the program distinguishes.
bool IsVistaOrLater();

// The program's version, fixed when it is built.
std::string GetProductVersion();

// Whether the print support library "Pictavia.DLL" is present in the program
// folder or a folder of LD_LIBRARY_PATH. The file is only looked for: loading
// an unknown library just to test for it would run its code.
bool IsPrintHelperInstalled();
