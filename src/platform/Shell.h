#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct Mail {
    std::string recipient;
    std::string subject;
    std::string body;
    std::filesystem::path attachment;
    /// Shown above the choice of mail programs, where a platform has one.
    std::string title;
};

/// The desktop around the game: its browser, mail program and clipboard. A simulated shell only takes note.
class Shell {
public:
    explicit Shell(bool isSimulated) : m_IsSimulated(isSimulated) {}

    /// An empty address, or one that is not a web, mail or store address, opens nothing and logs a warning.
    void OpenUrl(const std::string& url);
    void ComposeMail(Mail mail);
    void SetClipboard(std::string text);
    std::string Clipboard() const;

    std::vector<std::string> openedUrls;
    std::vector<Mail> composedMails;

private:
    bool m_IsSimulated;
    std::string m_Clipboard;
};

}  // namespace platform
