/*
 * Gives callers one function that adds the world's pictures to their book.
 */
#pragma once

namespace gelbound {

class PictureBook;

void AddWorldArt(PictureBook& book);

}  // namespace gelbound
