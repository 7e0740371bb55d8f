/*
 * Opens the album's shelf when its singleton wakes up.
 */
#include "album/storage/CompletedLevelStorage.h"

void CompletedLevelStorage::Awake() {
    SingletonBehaviour::Awake();
    Open();
}
