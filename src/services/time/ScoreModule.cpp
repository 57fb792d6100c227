/*
 * Reconciles the device's score with the leaderboard's, the comparison being passed in as `beats`.
 */
#include "services/time/ScoreModule.h"

namespace Kavri {

int ScoreModule::GetBest(const std::string& board, Beats beats, bool* isUpdated) {
    const bool isServerBetter = beats(GetServerScore(board), GetLocalScore(board));
    if (isServerBetter) m_Data.SetInt(board, GetServerScore(board));
    if (isUpdated) *isUpdated = isServerBetter;
    return GetLocalScore(board);
}

void ScoreModule::SetBest(const std::string& board, Beats beats, int score) {
    // GetBest first stores a better leaderboard score, so the new one must beat both.
    if (beats(score, GetBest(board, beats, nullptr))) m_Data.SetInt(board, score);
}

void ScoreModule::Submit(const std::string& board, Beats beats, int score) {
    SetBest(board, beats, score);
    // Sends the stored best, not `score`, so an earlier unsent best goes out too.
    const int local = GetLocalScore(board);
    if (beats(local, GetServerScore(board))) m_LeaderBoard.SubmitPlayerScore(board, local);
}

}  // namespace Kavri
