#pragma once
// The four dogs, drawn from one rig: a torso, a head, two ears, a tail and four two-segment legs whose angles
// follow a gallop cycle. Coordinates are content units of the untrimmed animation frame, y down; the dog
// faces right and its paws meet the ground line given in the pose.
#include <cairo.h>

#include <string>

namespace assetgen {

enum class Breed { jackRussell, corgi, collie, boxer };

enum class DogAction {
  run,    // a gallop phase, 0 <= phase < 1
  fall,   // tumbling with splayed legs (the death arc)
  stand,  // standing still
};

struct DogPose {
  DogAction action = DogAction::run;
  double phase = 0;
  double groundY = 94;  // where the paws touch, frame units
  double centreX = 75;  // the frame's horizontal centre (the sprite's reference point)
};

// Draws the dog into the current transform.
void drawDog(cairo_t* cr, Breed breed, const DogPose& pose);

// The drawing of a dog of the catalogue, by its id ("jack_russell"); std::runtime_error for a dog that has
// no drawing.
Breed breedOf(const std::string& dogId);

}  // namespace assetgen
