#pragma once

#include "host/garde.h"
#include "host/modele_hote.h"
#include "shared/contexte.h"
#include "support/fake_dialogues.h"
#include "support/fake_horloge.h"
#include "support/fake_lecteur.h"

#include <functional>

namespace pavelin::test {

// A fresh program state wired to fakes, with fresh host windows whose player is `lecteur`.
struct ContexteTest {
    FakeDialogues dialogues;
    FakeHorloge horloge;
    FakeLecteur lecteur;
    ModeleHote hote{dialogues, lecteur};
    Contexte ctx{dialogues, horloge, hote};
};

// The text of the box the entry guard shows for what `entree` throws; empty when it shows none.
inline QString BoiteDeLEntree(const std::function<void()>& entree)
{
    ContexteTest t;
    GarderEntree(t.ctx, "FrmPrincipal", entree);
    return t.dialogues.messages.empty() ? QString() : t.dialogues.messages.back().texte;
}

}  // namespace pavelin::test
