#pragma once

#include <functional>
#include <string>

namespace Kavri {

/// The player's account with the platform.
class ILoginService {
public:
    using Callback = std::function<void(bool)>;

    virtual ~ILoginService() = default;

    virtual void Login(Callback callback) = 0;
    virtual void IsHaveServerName(Callback callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserName() const = 0;
};

/// An account that is always logged in.
class LoginMock : public ILoginService {
public:
    // Runs inside the call. The callback must hold a function, since calling an empty
    // std::function throws.
    void Login(Callback callback) override { callback(true); }
    void IsHaveServerName(Callback callback) override { callback(false); }
    bool IsLoggedIn() const override { return true; }
    std::string GetUserId() const override { return "Cheater"; }
    std::string GetUserName() const override { return "Cheater"; }
};

}  // namespace Kavri
