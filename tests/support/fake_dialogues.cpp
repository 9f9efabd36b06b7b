#include "support/fake_dialogues.h"

namespace pavelin::test {

int FakeDialogues::MsgBox(const QString& texte, int style, const QString& titre)
{
    messages.push_back({texte, style, titre});
    if (!pendantLesBoites.empty()) {
        const std::function<void()> pendant = std::move(pendantLesBoites.front());
        pendantLesBoites.pop_front();
        pendant();
    }
    if (reponses.empty())
        return RepOK;
    const int reponse = reponses.front();
    reponses.pop_front();
    return reponse;
}

QString FakeDialogues::ShowOpen(const QString& titre, const QString& filtre, const QString& extensionParDefaut)
{
    ouvertures.push_back({titre, filtre, extensionParDefaut});
    if (fichiersChoisis.empty())
        return QString();
    QString fichier = fichiersChoisis.front();
    fichiersChoisis.pop_front();
    return fichier;
}

}  // namespace pavelin::test
