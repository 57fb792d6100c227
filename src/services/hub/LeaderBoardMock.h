#pragma once

#include <map>
#include <string>

namespace Kavri {

/// The platform's own leaderboards.
class ILeaderBoardService {
public:
    virtual ~ILeaderBoardService() = default;

    /// 0 if there is none.
    virtual int GetPlayerScore(const std::string& board) = 0;
    virtual void SubmitPlayerScore(const std::string& board, int score) = 0;
};

/// Keeps the scores in memory.
class LeaderBoardMock : public ILeaderBoardService {
public:
    int GetPlayerScore(const std::string& board) override { return m_Scores[board]; }
    void SubmitPlayerScore(const std::string& board, int score) override { m_Scores[board] = score; }

private:
    std::map<std::string, int> m_Scores;
};

}  // namespace Kavri
