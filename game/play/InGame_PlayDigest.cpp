#include "game/play/InGame_PlayDigest.h"

#include "game/core/InGame_MatchDigest.h"
#include "game/play/InGame_Ui.h"
#include "platform/crypto/Sha256.h"

// The ball feed and the items are the core's now, in its part of the digest; what only the views
// hold of a match is the stream they draw from for the theme's animations.
void InGame_PutPlayState(platform::Sha256& sha, const InGame_Ui& /*ui*/) {
    sha.PutText("presentation stream");
    InGame_PutStream(sha, InGame_PresentationStream);
}
