/*
 * Declares the call that registers one group of recipes with a PictureBook.
 */
#pragma once

namespace gelbound {

class PictureBook;

void AddItemArt(PictureBook& book);

}  // namespace gelbound
