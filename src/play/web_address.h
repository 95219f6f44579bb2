// Addresses of the program's web site: "http://" + the web host (a setting),
// "/es" for Spanish readers, an optional path and, when asked for, the
// program's version as the query.
//
//     WebAddress(false, "gg.htm", true)   // "http://<host>/gg.htm?33"
//     WebAddress(true, nullptr, false)    // "<host>", the action bar's caption
//
// The host is the value "Host" of the section "Web" in the settings file
// piecewrangler.ini (in the user's configuration folder); without one, or
// with one that is not a plain host name, kDefaultWebHost.
#pragma once

#include "foundation/vstring.h"
#include "play/layer_namespace.h"

namespace pw::ui {
class Window;
}

namespace pw::play {

inline constexpr char kDefaultWebHost[] = "piecewrangler.example.org";
inline constexpr char kSettingsFile[] = "piecewrangler.ini";
// Added to the version in the address's query ("" for release builds; a
// test build might say "[02]").
inline constexpr char kBuildSuffix[] = "";

// What an address is made of.
struct WebSite {
    VString host;
    VString language;  // the dictionary's language code
    int version;       // x 100
    VString buildSuffix;
};

// The host setting, the current dictionary's language and the program's version.
WebSite CurrentWebSite();

// The host setting, checked: letters, digits, "-" and "." with an optional
// ":" and port number.
VString WebHost();

// The version as the query shows it: major and minor ("3.3" for 330, "3.12"
// for 312) followed by the suffix, without any ".", "[0", "[" or "]".
VString VersionQuery(int version, const char* buildSuffix);

VString WebAddress(const WebSite& site, bool noScheme, const char* path, bool withVersion);
VString WebAddress(bool noScheme, const char* path, bool withVersion);

// Opens the page "gg.htm" of the web site (with the version) in the user's
// browser; a failure shows the warning of dictionary text 39 owned by
// window. Answers whether the browser started.
bool OpenWebPage(Window* window);

}  // namespace pw::play
