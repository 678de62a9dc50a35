// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformChoice.h"

#include "TerminalText.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <cctype>

namespace {

// Qt itself treats an empty variable as unset.
bool isSet(const char* value) {
    return value && *value;
}

// Used on the plugins' keys and on the names asked for, so that "XCB" finds "xcb". The lambda
// takes an unsigned char because std::tolower() is undefined for negative values.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

PlatformChoice choosePlatform(const char* qpaPlatform, const char* waylandDisplay,
                              const char* display) {
    // X11 is asked for only when both displays are offered and no platform is named. In the other
    // cases the empty result leaves the environment as it is.
    if (isSet(qpaPlatform) || !isSet(waylandDisplay) || !isSet(display))
        return {};
    return {"xcb", "velmora: using X11 (XWayland) rather than Wayland, where the game's windows "
                   "cannot keep their fixed places; set QT_QPA_PLATFORM=wayland to use Wayland "
                   "anyway"};
}

std::optional<std::string> platformFailure(const char* qpaPlatform, const char* waylandDisplay,
                                           const char* display,
                                           const std::vector<std::string>& installed) {
    // With no platform named, only Wayland without X fails here. When neither display is set this
    // passes, and x11DisplayFailure() reports the missing DISPLAY.
    if (!isSet(qpaPlatform)) {
        if (isSet(waylandDisplay) && !isSet(display))
            return "velmora: the game needs X11 or XWayland, and this Wayland session has no X "
                   "display (DISPLAY is not set)";
        return std::nullopt;
    }
    // Qt tries each of a list "name:options;name:options" in turn.
    const std::string platforms = qpaPlatform;
    // Runs up to and including the size, so that an empty entry after a last ';' is looked at too.
    // For "foo;xcb:x", nine characters long, start goes 0, 4, 10 and the loop ends.
    for (std::size_t start = 0; start <= platforms.size();) {
        std::size_t end = platforms.find(';', start);
        if (end == std::string::npos)
            end = platforms.size();
        const std::string entry = platforms.substr(start, end - start);
        // Without a ':' find() gives npos, and substr() then takes the whole entry.
        const std::string name = lowerCase(entry.substr(0, entry.find(':')));
        // One installed name anywhere in the list is enough to go on.
        if (std::find(installed.begin(), installed.end(), name) != installed.end())
            return std::nullopt;
        start = end + 1;
    }
    std::string list;
    for (const std::string& key : installed)
        list += (list.empty() ? "" : ", ") + key;
    return "velmora: Qt has no platform plugin \"" + terminalSafe(platforms) + "\" (it has " +
           (list.empty() ? std::string("none") : list) +
           "); the game needs X11 or XWayland: QT_QPA_PLATFORM=xcb";
}

std::vector<std::string> installedPlatforms() {
    QStringList folders;
    // This folder holds the plugins itself, while each library path below needs "/platforms"
    // added.
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty())
        folders << own;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + "/platforms";
    std::vector<std::string> keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            // A file that is no Qt plugin gives an empty object. Each lookup below then yields an
            // empty value in turn, so the file adds no key and needs no test of its own.
            const QJsonObject data = QPluginLoader(dir.filePath(file)).metaData();
            for (const QJsonValue key : data.value("MetaData").toObject().value("Keys").toArray()) {
                const std::string name = lowerCase(key.toString().toStdString());
                // A plugin found in two folders, or a key that differs only in case, is listed
                // once.
                if (!name.empty() && std::find(keys.begin(), keys.end(), name) == keys.end())
                    keys.push_back(name);
            }
        }
    }
    // Sorted so that the list in platformFailure()'s message does not depend on the order of the
    // folders.
    std::sort(keys.begin(), keys.end());
    return keys;
}
