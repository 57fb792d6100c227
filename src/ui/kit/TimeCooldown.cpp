#include "ui/kit/TimeCooldown.h"

#include "core/util/CurrencyFormat.h"
#include "ui/kit/Kit.h"

namespace Kavri {

Layout TimeCooldown::Build() {
    return kit::Countdown().Bind(txtTime);
}

void TimeCooldown::CountDownTo(DateTime end) {
    timeRemaining = end - Time::Now();
    m_TimeSec = timeRemaining.TotalSeconds();
    isRunCooldown = true;
}

void TimeCooldown::OnUpdate(float delta) {
    if (!isRunCooldown) return;
    m_TimeSec -= delta;
    const int seconds = static_cast<int>(m_TimeSec);
    // Something else may have written the label since, as the end of a feature's time does.
    if (seconds != m_ShownSeconds || m_Shown.empty() || txtTime->GetText() != m_Shown) {
        m_ShownSeconds = seconds;
        m_Shown = CurrencyFormat::FormatTime(seconds);
        txtTime->SetText(m_Shown);
    }
    if (m_TimeSec <= 0) EventEndTime();
}

}  // namespace Kavri
