#include "host/garde.h"

#include "host/host_error.h"
#include "host/modele_hote.h"
#include "platform/dialogues.h"
#include "shared/contexte.h"

#include <exception>

namespace pavelin {

bool IgnorerEchec(const std::function<void()>& instruction)
{
    try {
        instruction();
        return true;
    } catch (const HostError&) {
        return false;
    }
}

void IgnorerEchecs(std::initializer_list<std::function<void()>> instructions)
{
    for (const auto& instruction : instructions)
        IgnorerEchec(instruction);
}

bool GarderEntree(Contexte& ctx, const QString& fenetre, const std::function<void()>& entree)
{
    QString message;
    try {
        entree();
        return true;
    } catch (const HostError& erreur) {
        message = erreur.Message();
    } catch (const std::exception& erreur) {
        message = QStringLiteral("Erreur inattendue : %1").arg(QString::fromLocal8Bit(erreur.what()));
    } catch (...) {
        message = QStringLiteral("Erreur inattendue.");
    }
    ctx.dialogues.MsgBox(message, Dialogues::Critique, TitreProgramme);
    IgnorerEchec([&] { ctx.hote.Fenetre(fenetre).MousePointer(1); });
    return false;
}

}  // namespace pavelin
