/*
 * Passes addresses and mails to desktop programs, and clipboard text to SDL. OpenUrl and
 * ComposeMail first record what they accept, then start the program without waiting for its
 * outcome. When simulated, the records and the kept clipboard text are the only effect.
 */
#include "platform/Shell.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "base/Log.h"
#include "platform/Files.h"

namespace platform {

namespace {

constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

/// Starts a program with exactly these arguments; no shell reads them.
void Launch(std::vector<std::string> command) {
    // These pointers lead into the strings of `command`, which must stay unchanged until the spawn
    // returns.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        base::LogWarning("Cannot start {}: {}", command[0], std::strerror(error));
        return;
    }
    // An exited child stays a zombie until it is waited for; a thread does so without blocking the
    // caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void Shell::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        base::LogWarning("Not opening \"{}\": it is no web, mail or store address", url);
        return;
    }
    openedUrls.push_back(url);
    if (!m_IsSimulated) Launch({"xdg-open", url});
}

void Shell::ComposeMail(Mail mail) {
    std::vector<std::string> command{"xdg-email", "--utf8", "--subject", mail.subject, "--body", mail.body};
    if (FileExists(mail.attachment)) command.insert(command.end(), {"--attach", mail.attachment.string()});
    if (!mail.recipient.empty()) command.push_back("mailto:" + mail.recipient);
    // Moved only now, since the command above copies its fields.
    composedMails.push_back(std::move(mail));
    if (!m_IsSimulated) Launch(std::move(command));
}

void Shell::SetClipboard(std::string text) {
    m_Clipboard = std::move(text);
    if (!m_IsSimulated) SDL_SetClipboardText(m_Clipboard.c_str());
}

std::string Shell::Clipboard() const {
    if (m_IsSimulated) return m_Clipboard;
    // SDL allocates this text, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace platform
