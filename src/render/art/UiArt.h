/*
 * Declares a function that takes the book by reference, so a forward declaration suffices.
 */
#pragma once

namespace gelbound {

class PictureBook;

void AddUiArt(PictureBook& book);

}  // namespace gelbound
