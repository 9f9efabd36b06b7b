/*
 * Polls PlayState while it is Transition, yielding to events until DelaiChargementMs runs out.
 */
#include "platform/lecteur.h"

namespace pavelin {

int Lecteur::AttendreChargement()
{
    QDeadlineTimer limite(DelaiChargementMs);
    while (PlayState() == Transition && !limite.hasExpired())
        LaisserPasserEvenements(limite);
    return PlayState();
}

}  // namespace pavelin
