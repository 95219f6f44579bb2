/*
 * Builds web addresses from the host setting, the dictionary's language and the program's version,
 * and opens one page of the site in the browser. CurrentWebSite gathers those values afresh on
 * each call; the four-argument WebAddress turns them into text without reading a setting itself,
 * so it also works on a WebSite filled in by hand. A host that fails the check is replaced as a
 * whole by the default.
 */
#include "play/web_address.h"

#include <cctype>
#include <initializer_list>

#include "foundation/format.h"
#include "foundation/read_profile_string.h"
#include "platform/user/user_constants.h"
#include "play/layer_namespace.h"
#include "puzzle/puzzle_file.h"
#include "ui/shell_services.h"
#include "ui/traductor.h"

namespace pw::play {

namespace {

constexpr char kWebSection[] = "Web";
constexpr char kHostKey[] = "Host";
constexpr char kWebPage[] = "gg.htm";

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Letters, digits, "-" and ".", then at most ":" and a port number.
bool IsPlainHost(const char* host) {
    const char* c = host;
    while (IsHostCharacter(*c))
        ++c;
    // Turns down an empty host as well as one that starts with the port, such as ":80".
    if (c == host) return false;
    if (*c == ':') {
        const char* port = ++c;
        while (std::isdigit(static_cast<unsigned char>(*c)))
            ++c;
        if (c == port) return false;
    }
    return *c == '\0';
}

}  // namespace

VString WebHost() {
    VString host = ReadProfileString(kSettingsFile, kWebSection, kHostKey);
    return IsPlainHost(host) ? host : VString(kDefaultWebHost);
}

WebSite CurrentWebSite() {
    const Traductor* dictionary = Dictionary();
    return WebSite{WebHost(), dictionary != nullptr ? dictionary->Language() : VString(),
                   kProgramVersion, VString(kBuildSuffix)};
}

VString VersionQuery(int version, const char* buildSuffix) {
    int minor = version % 100;
    // Drops one trailing zero: 330 gives minor 30, then 3, so "3.3" and in the end "33"; 312 keeps
    // its 12 and ends as "312".
    if (minor % 10 == 0) minor /= 10;
    VString query = Format("%i.%i", version / 100, minor);
    query.Append(buildSuffix);
    // "[0" has to go before "[": "[02]" then leaves "2", while the other order would leave "02".
    for (const char* mark : {".", "[0", "[", "]"})
        query.ReplaceAll(mark, "");
    return query;
}

VString WebAddress(const WebSite& site, bool noScheme, const char* path, bool withVersion) {
    VString address(noScheme ? "" : "http://");
    address.Append(site.host);
    if (site.language == "cas") address.Append("/es");
    const bool hasPath = path != nullptr && *path != '\0';
    if (hasPath) {
        address.Append("/");
        address.Append(path);
    }
    const VString query = withVersion ? VersionQuery(site.version, site.buildSuffix) : VString();
    if (query.Length() > 0) {
        // Without a path the query is hung on an explicit page: "<host>/index.html?33".
        if (!hasPath) address.Append("/index.html");
        address.Append("?");
        address.Append(query);
    }
    return address;
}

VString WebAddress(bool noScheme, const char* path, bool withVersion) {
    return WebAddress(CurrentWebSite(), noScheme, path, withVersion);
}

bool OpenWebPage(Window* window) {
    return OpenDocument(WebAddress(false, kWebPage, true), window, win::SW_SHOWNORMAL);
}

}  // namespace pw::play
