/*
 * Declares the request handlers, which share one signature so that they can be listed and called
 * alike. They take the request as const and report failure by throwing, not through the returned
 * Json. The groups follow the source files that define them.
 */
#pragma once

#include "api/call.h"

/// The handlers behind the route table. Each returns the whole answer or throws a Refusal.
namespace devserver::api {

// account.cpp
Json registerDevice(const Call& call);
// An empty list in the answer means that the device does not hold the account. That is not a
// refusal.
Json loadUser(const Call& call);
Json linkIdentity(const Call& call);
Json issuePassCode(const Call& call);
// Afterwards the calling device is the only one attached to the account.
Json usePassCode(const Call& call);
Json deleteAccount(const Call& call);

// notices.cpp
Json appInfo(const Call& call);
Json informationPage(const Call& call);
Json event(const Call& call);
Json newsList(const Call& call);
Json newsItem(const Call& call);
Json faqList(const Call& call);
Json faqItem(const Call& call);

// course.cpp
Json levels(const Call& call);
Json stages(const Call& call);
Json completedStages(const Call& call);
Json steps(const Call& call);
Json slides(const Call& call);
Json slide(const Call& call);
Json letterPad(const Call& call);
Json quizPad(const Call& call);
Json dailyQuiz(const Call& call);

// reports.cpp
Json passRecording(const Call& call);
Json skipRecording(const Call& call);
Json passQuiz(const Call& call);
Json failQuiz(const Call& call);
Json finishStep(const Call& call);
Json checkStage(const Call& call);
Json addStudyPoints(const Call& call);

// library.cpp
Json listeningSlides(const Call& call);
// An unknown slide gives an empty list here and is skipped in phrasesOfSeveral.
Json phrases(const Call& call);
Json phrasesOfSeveral(const Call& call);
Json videos(const Call& call);
Json video(const Call& call);
Json myWords(const Call& call);
Json addMyWord(const Call& call);
Json removeMyWord(const Call& call);

// coins.cpp
Json shopItems(const Call& call);
Json characters(const Call& call);
Json buyItem(const Call& call);
Json purchases(const Call& call);
Json coinHistory(const Call& call);
Json loginBonus(const Call& call);
// Answers status 409 when no bonus is waiting, unlike receiveReward, which stays at 200 with a
// result code.
Json receiveLoginBonus(const Call& call);
Json rewardsToday(const Call& call);
Json receiveReward(const Call& call);

// profile.cpp
Json publicProfile(const Call& call);
Json editProfile(const Call& call);
// Also the last step of editProfile, so both requests must carry "user_profile".
Json chooseCharacter(const Call& call);
Json loginDays(const Call& call);
Json stageRanking(const Call& call);
Json streakRanking(const Call& call);
Json vipRanking(const Call& call);
Json speakingRanking(const Call& call);
Json studyPointRanking(const Call& call);

// board.cpp
Json posts(const Call& call);
// Creates a post when the id is 0 and otherwise edits the caller's own.
Json savePost(const Call& call);
Json deletePost(const Call& call);
Json replies(const Call& call);
Json saveReply(const Call& call);
// Open to the writer of the reply and, within limits, to the owner of the post.
Json deleteReply(const Call& call);

// questions.cpp
Json questions(const Call& call);
Json saveQuestion(const Call& call);
Json deleteQuestion(const Call& call);

// votes.cpp
Json likePost(const Call& call);
Json dislikePost(const Call& call);
Json likeReply(const Call& call);
Json dislikeReply(const Call& call);
Json likeAnswer(const Call& call);

} // namespace devserver::api
