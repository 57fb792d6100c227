/*
 * Sets out how an outside service is started: Init reports once through its callback, while
 * GetState and IsReady can be asked at other times.
 */
#pragma once

#include <functional>

namespace Kavri {

enum class SdkState { NotInit, Initializing, Initialized, FailInit };

/// Starts an outside service.
class ISetUpSdkService {
public:
    using Callback = std::function<void(bool isReady)>;

    virtual ~ISetUpSdkService() = default;

    virtual void Init(Callback callback) = 0;
    virtual SdkState GetState() const = 0;
    virtual bool IsReady() const = 0;
};

/// A service that never comes up.
class SetUpSdkMock : public ISetUpSdkService {
public:
    void Init(Callback callback) override {
        // Answers before Init returns, so the caller must have its own state ready beforehand.
        if (callback) callback(false);
    }
    SdkState GetState() const override { return SdkState::FailInit; }
    bool IsReady() const override { return false; }
};

}  // namespace Kavri
