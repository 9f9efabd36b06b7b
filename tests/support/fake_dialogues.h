#pragma once

#include "platform/dialogues.h"

#include <deque>
#include <functional>
#include <vector>

namespace pavelin::test {

struct MessageAffiche {
    QString texte;
    int style = 0;
    QString titre;
};

struct DialogueOuvert {
    QString titre;
    QString filtre;
    QString extension;
};

// Records every box and dialog; answers from scripted queues (OK and "cancelled" when empty).
class FakeDialogues : public Dialogues {
public:
    int MsgBox(const QString& texte, int style, const QString& titre) override;
    QString ShowOpen(const QString& titre, const QString& filtre, const QString& extensionParDefaut) override;

    std::vector<MessageAffiche> messages;
    std::vector<DialogueOuvert> ouvertures;
    std::deque<int> reponses;
    std::deque<QString> fichiersChoisis;
    // What a user does while each box is up, in turn (edits a file, say); nothing once all have run.
    std::deque<std::function<void()>> pendantLesBoites;
};

}  // namespace pavelin::test
