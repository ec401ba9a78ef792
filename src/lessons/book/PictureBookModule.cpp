#include "lessons/book/PictureBookModule.h"

namespace lessons {

void PictureBookModule::loadPicBookAnimation() {}

void PictureBookModule::stopFun() {}

void PictureBookModule::continueFun() {}

void PictureBookModule::leaveFun() {}

} // namespace lessons
