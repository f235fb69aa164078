#pragma once
// Element type of empty lists kept by the auxiliary controllers; it carries no data.
class DataBarang
{
};
