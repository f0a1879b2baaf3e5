#include "interface/hints.h"

TipsModel hintProgress() {
    return LocalSave::LoadData(Key::TipsProgress, InitGamedata::firstHintProgress());
}

std::vector<int> finishedHints() {
    return LocalSave::LoadData<std::vector<int>>(Key::TipsAlreadyFinish);
}

void TipsFinish::removenowfinishtips(int removeindex) {
    TipsModel progress = hintProgress();
    if (std::erase(progress.alltipsnumberlist, removeindex) == 0 || progress.alltipsnumberlist.empty())
        return;
    LocalSave::SaveData(Key::TipsProgress, progress);
    auto finished = finishedHints();
    finished.push_back(removeindex);
    LocalSave::SaveData(Key::TipsAlreadyFinish, finished);
}
