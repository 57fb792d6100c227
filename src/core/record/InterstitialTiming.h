// The remote records that pace interstitials. "lv_sfa" is the level from which they show; "delay" and "cd" are
// cool-downs in seconds; d0, d1 and d2 are the day of installation, the next day, and every later one.
#pragma once

#include <string>
#include <string_view>

#include "base/Record.h"

namespace Kavri {

struct GameRemoteConfig {
    int lv_sfa_d0 = 30;
    int delay_d0 = 30;
    int lv_sfa_d1 = 30;
    int delay_d1 = 30;
    int lv_sfa_d2 = 30;
    int delay_d2 = 30;
    int is_apply_default = 0;
    FIELDS(lv_sfa_d0, delay_d0, lv_sfa_d1, delay_d1, lv_sfa_d2, delay_d2, is_apply_default)

    static GameRemoteConfig FromJson(std::string_view text);
    std::string ToJson() const;
    bool ShouldApplyDefault() const { return is_apply_default == 1; }
};

/// A start level and a cool-down for each placement.
struct GameRemoteConfigV5 {
    int lv_sfa_continue_d0 = 24;
    int cd_continue_d0 = 400;
    int lv_sfa_continue_d1 = 24;
    int cd_continue_d1 = 210;
    int lv_sfa_continue_d2 = 24;
    int cd_continue_d2 = 210;
    int lv_sfa_retry_d0 = 24;
    int cd_retry_d0 = 400;
    int lv_sfa_retry_d1 = 24;
    int cd_retry_d1 = 210;
    int lv_sfa_retry_d2 = 24;
    int cd_retry_d2 = 210;
    int lv_sfa_quit_d0 = 24;
    int cd_quit_d0 = 400;
    int lv_sfa_quit_d1 = 24;
    int cd_quit_d1 = 210;
    int lv_sfa_quit_d2 = 24;
    int cd_quit_d2 = 210;
    FIELDS(lv_sfa_continue_d0, cd_continue_d0, lv_sfa_continue_d1, cd_continue_d1, lv_sfa_continue_d2, cd_continue_d2,
           lv_sfa_retry_d0, cd_retry_d0, lv_sfa_retry_d1, cd_retry_d1, lv_sfa_retry_d2, cd_retry_d2, lv_sfa_quit_d0,
           cd_quit_d0, lv_sfa_quit_d1, cd_quit_d1, lv_sfa_quit_d2, cd_quit_d2)
};

/// On the first two days the cool-down changes from its first value to its second at the "change_cd" level.
struct TwoStepTiming {
    int lv_sfa_d0 = 0;
    int lv_sfa_d0_change_cd = 0;
    int delay_d0_1 = 0;
    int delay_d0_2 = 0;
    int lv_sfa_d1 = 0;
    int lv_sfa_d1_change_cd = 0;
    int delay_d1_1 = 0;
    int delay_d1_2 = 0;
    int lv_sfa_d2 = 0;
    int delay_d2 = 0;
    int is_apply_default = 0;
    FIELDS(lv_sfa_d0, lv_sfa_d0_change_cd, delay_d0_1, delay_d0_2, lv_sfa_d1, lv_sfa_d1_change_cd, delay_d1_1,
           delay_d1_2, lv_sfa_d2, delay_d2, is_apply_default)
};

struct SFARemoteV6 : TwoStepTiming {
    SFARemoteV6()
        : TwoStepTiming{.lv_sfa_d0 = 24,
                        .lv_sfa_d0_change_cd = 30,
                        .delay_d0_1 = 480,
                        .delay_d0_2 = 400,
                        .lv_sfa_d1 = 24,
                        .lv_sfa_d1_change_cd = 30,
                        .delay_d1_1 = 440,
                        .delay_d1_2 = 360,
                        .lv_sfa_d2 = 24,
                        .delay_d2 = 240,
                        .is_apply_default = 1} {}
};

struct GameRemoteConfigV7 : TwoStepTiming {};

}  // namespace Kavri
