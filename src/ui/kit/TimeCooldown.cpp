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
    txtTime->SetText(CurrencyFormat::FormatTime(static_cast<int>(m_TimeSec)));
    if (m_TimeSec <= 0) EventEndTime();
}

}  // namespace Kavri
