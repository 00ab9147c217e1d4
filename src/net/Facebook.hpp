#pragma once
// Posts a score to the player's wall at the social network: logs in first when no login succeeded since
// start-up, builds the post from the current language's template, and tells the player in an alert whether it
// worked; a failed login and a failed post each offer to try again. Every post sends the score of the latest
// publishScore call.
#include <string>

namespace game::Facebook {

void publishScore(double score);

// The text a score takes in the post: its tenths when it has any, no trailing zero or point ("12.5", "50").
[[nodiscard]] std::string scoreText(double score);

// Forgets the remembered score and any alert still showing (a fresh start for tests).
void reset();

}  // namespace game::Facebook
