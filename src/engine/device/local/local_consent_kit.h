#pragma once

#include "engine/device/consent_kit.h"

namespace engine {

/// Answers in the call and shows no form. Nothing leaves the machine, so by default no consent is required.
class LocalConsentKit final : public ConsentKit {
public:
    enum class Failure { None, Update, Form };

    ConsentStatus Status() const override { return _isUpdated ? _status : ConsentStatus::Unknown; }

    PrivacyOptionsRequirement PrivacyOptions() const override {
        using enum PrivacyOptionsRequirement;
        return !_isUpdated ? Unknown : _status == ConsentStatus::NotRequired ? NotRequired : Required;
    }

    void RequestUpdate(Answer onUpdated) override {
        _isUpdated = _isUpdated || _failure != Failure::Update;
        onUpdated(ErrorOf(Failure::Update));
    }

    void ShowFormIfRequired(Answer onDismissed) override {
        Status() == ConsentStatus::Required ? ShowForm(onDismissed) : onDismissed(std::nullopt);
    }
    void ShowPrivacyOptionsForm(Answer onDismissed) override { ShowForm(onDismissed); }

    int FormCount() const { return _formCount; }

    /// What an update finds, and whether the player then gives consent in a form.
    void SimulateStatus(ConsentStatus status, bool playerConsents = false) {
        _status = status;
        _playerConsents = playerConsents;
    }
    /// That step fails from now on.
    void SimulateFailure(Failure failure) { _failure = failure; }

private:
    std::optional<std::string> ErrorOf(Failure step) const {
        return _failure == step ? std::optional<std::string>("Simulated failure") : std::nullopt;
    }

    void ShowForm(const Answer& onDismissed) {
        if (_failure != Failure::Form) {
            ++_formCount;
            if (_playerConsents) _status = ConsentStatus::Obtained;
        }
        onDismissed(ErrorOf(Failure::Form));
    }

    ConsentStatus _status = ConsentStatus::NotRequired;
    Failure _failure = Failure::None;
    bool _playerConsents = false;
    bool _isUpdated = false;
    int _formCount = 0;
};

}  // namespace engine
