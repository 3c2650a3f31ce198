/*
 * Makes a single check per call; repeating it is the caller's part.
 */
#include "UI/core/MachineMoves.h"

#include "serial/BoardCommands.h"
#include "serial/BoardReplies.h"
#include "serial/SerialObject.h"

bool movesEnded(SerialObject* serial) {
    return board::motionFinished(serial->serialCheckCode(board::kMotionQuery));
}
