<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>標準の制御装置を設定</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>標準の制御装置</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>標準の機械を設定</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>標準の機械</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>タッチプローブ</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>絶対寸法を設定</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>相対寸法を設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>選択した言語</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>推論時間を表示</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>最小信頼度</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>機械リストは空です!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>このページでの変更は保存されません。設定ファイルはそのまま残ります</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>エラー:
設定の変更を保存できませんでした</translation>
    </message>
</context>
</TS>
