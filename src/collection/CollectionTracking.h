// The collection's analytics.
#pragma once

#include <string>
#include <utility>

#include "services/analytics/TrackingEvent.h"

namespace Kavri::TrackingEvent {

/// A card drawn; `action` is where it came from.
class CollectionClaim : public Level {
public:
    CollectionClaim(std::string action, std::string cardId, bool isDuplicate)
        : m_Action(std::move(action)), m_CardId(std::move(cardId)), m_IsDuplicate(isDuplicate) {}
    std::string Name() const override { return "collection_claim"; }
    base::Json GetParams() const override {
        // Starts from the parameters of Level and adds to them, so the event keeps what every
        // Level event sends.
        base::Json params = Level::GetParams();
        params.Set("card_id", m_CardId);
        params.Set("is_dup", m_IsDuplicate);
        // The action goes out under the key "collect_type", not under its own name.
        params.Set("collect_type", m_Action);
        return params;
    }

private:
    std::string m_Action, m_CardId;
    bool m_IsDuplicate;
};

// Adds no parameters, so it sends just those of Level.
class JoinCollection : public Level {
public:
    std::string Name() const override { return "join_collection"; }
};

class CollectionAlbumComplete : public Level {
public:
    // `album` is the album's id as the reward panel holds it, not its place in the tables.
    // `isRewardAds` tells a claim doubled by watching an ad from a plain one, and is sent as
    // "isra".
    CollectionAlbumComplete(int album, bool isRewardAds) : m_Album(album), m_IsRewardAds(isRewardAds) {}
    std::string Name() const override { return "collection_album_complete"; }
    base::Json GetParams() const override {
        base::Json params = Level::GetParams();
        params.Set("album", m_Album);
        params.Set("isra", m_IsRewardAds);
        return params;
    }

private:
    int m_Album;
    bool m_IsRewardAds;
};

}  // namespace Kavri::TrackingEvent
