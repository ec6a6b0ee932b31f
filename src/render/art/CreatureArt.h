/*
 * Declares the call that puts the creature pictures into a book.
 */
#pragma once

namespace gelbound {

class PictureBook;

void AddCreatureArt(PictureBook& book);

}  // namespace gelbound
