#pragma once

// Answering a card from a test. A card's answer reaches its caller on a later turn of the event
// loop, once the card has been deleted; these wait for that instead of pumping events. Tests
// that include this link the dialogs library.

#include "ui/dialogs/dialogcard.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace dravik::testkit {

// Waits until every answer of a card already gone has come due: an answer is posted as its
// card is deleted, so a post made after that runs after it.
inline bool waitForCardAnswers(int timeoutMs = 5000)
{
  bool due = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&due] { due = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([&due] { return due; }, timeoutMs);
}

// Ends the card with result, as its button would, and waits until the card is gone and its
// answer has been delivered (or dropped for a context that died).
inline bool answerCard(ui::dialogs::DialogCard* card, int result, int timeoutMs = 5000)
{
  if (!card) return false;
  QPointer<ui::dialogs::DialogCard> alive(card);
  card->finish(result);
  if (!QTest::qWaitFor([&alive] { return alive.isNull(); }, timeoutMs)) return false;
  return waitForCardAnswers(timeoutMs);
}

}  // namespace dravik::testkit
