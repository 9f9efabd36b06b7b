#pragma once

#include "host/modele_hote.h"
#include "shared/contexte.h"
#include "support/fake_dialogues.h"
#include "support/fake_horloge.h"
#include "support/fake_lecteur.h"

namespace pavelin::test {

// A fresh program state wired to fakes, with fresh host windows whose player is `lecteur`.
struct ContexteTest {
    FakeDialogues dialogues;
    FakeHorloge horloge;
    FakeLecteur lecteur;
    ModeleHote hote{dialogues, lecteur};
    Contexte ctx{dialogues, horloge, hote};
};

}  // namespace pavelin::test
