/*
 * Collects the facts about this computer once, at construction, and afterwards answers for memory
 * use and opens links. The device id lives in the documents folder and is made up when no valid
 * one is found there. Each link gets a child process, whose pid is kept until a later launch finds
 * it finished.
 */
#include "platform/desktop/desktop_device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>

namespace velmora {

namespace {

constexpr std::size_t ID_LENGTH = 32;

// Anything but 32 lowercase hex digits, a missing file included, is replaced by a new id. Four
// 32-bit draws of eight padded digits each give exactly that length.
std::string deviceIdIn(const Path& file) {
    std::string id = readFile(file).value_or("");
    if (id.size() == ID_LENGTH && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
    std::random_device entropy;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    replaceFile(file, id);
    return id;
}

}  // namespace

std::string localeLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is set and not empty decides, so the order of the list matters.
        if (locale && *locale) return languageOfLocale(locale);
    }
    return "en";
}

std::string languageOfLocale(std::string_view locale) {
    // LANGUAGE may list several choices, and the cut at the colon keeps the first: "pt_BR:pt"
    // gives "pt-BR". "C.UTF-8" is cut to "C" and so becomes "en".
    std::string language(locale.substr(0, locale.find_first_of(".@:")));
    std::ranges::replace(language, '_', '-');
    return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
}

DesktopDevice::DesktopDevice(const Directories& directories) {
    utsname system{};
    uname(&system);
    facts.deviceId = deviceIdIn(directories.documents / "device.id");
    facts.platformVersion = system.release;
    facts.architecture = system.machine;
    facts.language = localeLanguage();
}

std::size_t DesktopDevice::memoryInUse() const {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The counts are in pages, and the first is read only to reach the second. If the file cannot
    // be read, the result is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

bool DesktopDevice::launch(const std::string& url) {
    // waitpid gives 0 only while the child still runs, so finished openers are reaped and
    // forgotten here without waiting for the others.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    constexpr const char* PROGRAM = "xdg-open";
    // The arguments are char* for C's sake only: posix_spawnp never writes to them.
    const std::array<char*, 3> arguments{const_cast<char*>(PROGRAM), const_cast<char*>(url.c_str()), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, PROGRAM, nullptr, nullptr, arguments.data(), environ) != 0) return false;
    openers.push_back(opener);
    // True means that the opener was started, not that it managed to show the page.
    return true;
}

}  // namespace velmora
