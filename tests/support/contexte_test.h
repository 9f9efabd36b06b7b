#pragma once

#include "shared/contexte.h"
#include "support/fake_dialogues.h"
#include "support/fake_horloge.h"

namespace pavelin::test {

// A fresh program state wired to fakes.
struct ContexteTest {
    FakeDialogues dialogues;
    FakeHorloge horloge;
    Contexte ctx{dialogues, horloge};
};

}  // namespace pavelin::test
