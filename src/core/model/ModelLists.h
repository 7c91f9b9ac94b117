/*
 * Names the list types of the model as vectors of shared handles: copying a list shares its
 * records, and forward declarations are enough to name them.
 */
#pragma once

#include <memory>
#include <vector>

class Category_Plinvo;
class Categoryproperty;
class Group;
class Logimage;
class Logitem;
class Logproperty;

using LogitemList = std::vector<std::shared_ptr<Logitem>>;
using LogpropertyList = std::vector<std::shared_ptr<Logproperty>>;
using LogimageList = std::vector<std::shared_ptr<Logimage>>;
using CategoryList = std::vector<std::shared_ptr<Category_Plinvo>>;
using CategorypropertyList = std::vector<std::shared_ptr<Categoryproperty>>;
using GroupList = std::vector<std::shared_ptr<Group>>;
