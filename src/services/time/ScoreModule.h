#pragma once

#include "core/persistence/IDataService.h"
#include "services/hub/LeaderBoardMock.h"

namespace Kavri {

/// The player's best score on each board, kept on the device and on the platform's leaderboard. On a "low" board less
/// is better, and 0 means no score.
class IScoreService {
public:
    virtual ~IScoreService() = default;

    /// A better score from the leaderboard is stored on the device, and then sets `isUpdated`.
    virtual int GetBestHighScore(const std::string& board, bool* isUpdated = nullptr) = 0;
    virtual int GetBestLowScore(const std::string& board, bool* isUpdated = nullptr) = 0;
    /// These store the score if it beats the best.
    virtual void SetNewBestHighScore(const std::string& board, int score) = 0;
    virtual void SetNewBestLowScore(const std::string& board, int score) = 0;
    /// These do the same, then send the device's score if it beats the leaderboard's.
    virtual void SubmitBestHighScore(const std::string& board, int score) = 0;
    virtual void SubmitBestLowScore(const std::string& board, int score) = 0;

    virtual int GetLocalScore(const std::string& board) = 0;
    virtual int GetServerScore(const std::string& board) = 0;
};

class ScoreModule : public IScoreService {
public:
    ScoreModule(IDataService& data, ILeaderBoardService& leaderBoard) : m_Data(data), m_LeaderBoard(leaderBoard) {}

    int GetBestHighScore(const std::string& board, bool* isUpdated = nullptr) override {
        return GetBest(board, IsHigher, isUpdated);
    }
    int GetBestLowScore(const std::string& board, bool* isUpdated = nullptr) override {
        return GetBest(board, IsLower, isUpdated);
    }
    void SetNewBestHighScore(const std::string& board, int score) override { SetBest(board, IsHigher, score); }
    void SetNewBestLowScore(const std::string& board, int score) override { SetBest(board, IsLower, score); }
    void SubmitBestHighScore(const std::string& board, int score) override { Submit(board, IsHigher, score); }
    void SubmitBestLowScore(const std::string& board, int score) override { Submit(board, IsLower, score); }

    int GetLocalScore(const std::string& board) override { return m_Data.GetInt(board, 0); }
    int GetServerScore(const std::string& board) override { return m_LeaderBoard.GetPlayerScore(board); }

private:
    using Beats = bool (*)(int score, int best);

    static bool IsHigher(int score, int best) { return score > best; }
    static bool IsLower(int score, int best) { return score >= 1 && (best < 1 || score < best); }

    int GetBest(const std::string& board, Beats beats, bool* isUpdated);
    void SetBest(const std::string& board, Beats beats, int score);
    void Submit(const std::string& board, Beats beats, int score);

    IDataService& m_Data;
    ILeaderBoardService& m_LeaderBoard;
};

}  // namespace Kavri
