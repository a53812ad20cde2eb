#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lib/save/serialized_dictionaries.h"

namespace QuarnLib::DataManagement {

namespace Stored = Quarn::QuarnLib::DataStructures;

/// Typed values by key, kept as JSON in a ring of files: `Save/<name>/<name>_<index>.data` in the
/// data folder. Each save goes to the next file, so a damaged one costs only that save.
class SaveFile {
public:
    using Key = std::string_view;

    static std::filesystem::path SaveFolderPath();
    std::filesystem::path DirectoryPath() const;

    /// `backupNumber` is the size of the ring; below 1 it throws `std::invalid_argument`.
    static SaveFile Empty(std::string fileName, int backupNumber);
    /// The newest file that can be read, or else an empty record. It throws only for a
    /// `backupNumber` below 1: each file found damaged or none of a save's is logged as "File
    /// Corrupted". The record lives under the name given here, whatever name the file holds.
    ///
    /// A file that is there but could not be read, for a failing disk or a right that the player
    /// lacks, is passed over too, and from then on no save of this run writes or deletes a file:
    /// `Save` does nothing and `Reset` only empties the record. The first such file of the run is
    /// logged with the reason.
    static SaveFile Load(const std::string& fileName, int backupNumber);
    /// Whether this run writes and deletes no save's files, since one of them could not be read.
    static bool HoldsBack();

    /// Returns with the file on the disk and newer than all others in its folder. Failures of the
    /// file system are thrown, and leave every file whole.
    void Save();
    /// Deletes the files and empties the record, unless the save has no folder yet.
    void Reset();
    /// The record as indented JSON.
    std::string Dump();

    void SetInt(Key key, int value) { stringIntSerializedDic[key] = value; }
    void SetBool(Key key, bool value) { stringBoolSerializedDic[key] = value; }
    void SetLong(Key key, std::int64_t value) { stringLongSerializedDic[key] = value; }
    void SetFloat(Key key, float value) { stringFloatSerializedDic[key] = value; }
    void SetString(Key key, std::string value) {
        stringStringSerializedDic[key] = std::move(value);
    }

    // A missing key is stored with the default, so the next save writes it.
    int GetInt(Key key, int defaultValue) { return Get(stringIntSerializedDic, key, defaultValue); }
    bool GetBool(Key key, bool defaultValue) {
        return Get(stringBoolSerializedDic, key, defaultValue);
    }
    std::int64_t GetLong(Key key, std::int64_t defaultValue) {
        return Get(stringLongSerializedDic, key, defaultValue);
    }
    float GetFloat(Key key, float defaultValue) {
        return Get(stringFloatSerializedDic, key, defaultValue);
    }
    std::string GetString(Key key, std::string_view defaultValue) {
        return Get(stringStringSerializedDic, key, defaultValue);
    }

    // The record's own collections, made when missing and edited in place. They last until `Reset`.
    std::vector<std::string>& GetStringList(Key key) { return stringStringListSerializedDic[key]; }
    std::vector<int>& GetIntList(Key key) { return stringIntListSerializedDic[key]; }
    std::vector<float>& GetFloatList(Key key) { return stringFloatListSerializedDic[key]; }
    std::vector<std::int64_t>& GetLongList(Key key) { return stringLongListSerializedDic[key]; }
    std::vector<bool>& GetBoolList(Key key) { return stringBoolListSerializedDic[key]; }
    Stored::StringStringSerializedDic& DicStringString(Key key) {
        return stringToStringStringSerializedDic[key];
    }
    Stored::StringIntSerializedDic& DicStringInt(Key key) {
        return stringToStringIntSerializedDic[key];
    }
    Stored::StringFloatSerializedDic& DicStringFloat(Key key) {
        return stringToStringFloatSerializedDic[key];
    }
    Stored::StringBoolSerializedDic& DicStringBool(Key key) {
        return stringToStringBoolSerializedDic[key];
    }

private:
    SaveFile() = default;

    static std::optional<SaveFile> TryRead(const std::filesystem::path& file);

    template <class T, class Default>
    static T Get(Stored::StringKeyed<T>& dictionary, Key key, Default defaultValue) {
        const T* stored = dictionary.Find(key);
        return stored ? *stored : dictionary.Add(key, T(defaultValue));
    }

    // The names and the order of the described members are the file format.
    Stored::StringStringSerializedDic stringStringSerializedDic;
    Stored::StringIntSerializedDic stringIntSerializedDic;
    Stored::StringFloatSerializedDic stringFloatSerializedDic;
    Stored::StringBoolSerializedDic stringBoolSerializedDic;
    Stored::StringLongSerializedDic stringLongSerializedDic;
    Stored::StringStringListSerializedDic stringStringListSerializedDic;
    Stored::StringIntListSerializedDic stringIntListSerializedDic;
    Stored::StringFloatListSerializedDic stringFloatListSerializedDic;
    Stored::StringLongListSerializedDic stringLongListSerializedDic;
    Stored::StringBoolListSerializedDic stringBoolListSerializedDic;
    Stored::StringToStringStringSerializedDic stringToStringStringSerializedDic;
    Stored::StringToStringIntSerializedDic stringToStringIntSerializedDic;
    Stored::StringToStringFloatSerializedDic stringToStringFloatSerializedDic;
    Stored::StringToStringBoolSerializedDic stringToStringBoolSerializedDic;
    int fileIdx = -1;  ///< the file last written or read
    std::string fileName;
    int backupNumber = 1;

    ENGINE_DESCRIBE(SaveFile, (), stringStringSerializedDic, stringIntSerializedDic,
                    stringFloatSerializedDic, stringBoolSerializedDic, stringLongSerializedDic,
                    stringStringListSerializedDic, stringIntListSerializedDic,
                    stringFloatListSerializedDic, stringLongListSerializedDic,
                    stringBoolListSerializedDic, stringToStringStringSerializedDic,
                    stringToStringIntSerializedDic, stringToStringFloatSerializedDic,
                    stringToStringBoolSerializedDic, fileIdx, fileName)
};

}  // namespace QuarnLib::DataManagement
