<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BottomBar</name>
    <message>
        <source>Step %1: %2</source>
        <translation>ステップ %1: %2</translation>
    </message>
</context>
<context>
    <name>DialogExit</name>
    <message>
        <source>Are you sure you want to close this App?
</source>
        <translation>このアプリを終了しますか？
</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Exit the App</source>
        <translation>アプリを終了</translation>
    </message>
</context>
<context>
    <name>DrawerNavigationButton</name>
    <message>
        <source>Not possible with Fagor-Control</source>
        <translation>Fagor制御では使用できません</translation>
    </message>
    <message>
        <source>Not possible with Heidenhain-Control</source>
        <translation>Heidenhain制御では使用できません</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>タッチプローブ</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>工具測定プローブ</translation>
    </message>
    <message>
        <source>Visit us on</source>
        <translation>こちらもご覧ください</translation>
    </message>
</context>
<context>
    <name>PopupInfo</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Error:
The database is damaged</source>
        <translation>エラー:
データベースが破損しています</translation>
    </message>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>タッチプローブ</translation>
    </message>
    <message>
        <source>Tool Setting Probes</source>
        <translation>工具測定プローブ</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>機械</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Milling machine</source>
        <translation>フライス盤</translation>
    </message>
    <message>
        <source>Turning machine</source>
        <translation>旋盤</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Error:
The settings file cannot be read. It is left as it is; changes to the settings are not saved</source>
        <translation>エラー:
設定ファイルを読み込めません。ファイルはそのまま残ります。設定の変更は保存されません</translation>
    </message>
    <message>
        <source>The database is locked by another program</source>
        <translation>データベースは別のプログラムによってロックされています</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>データベースを開けません</translation>
    </message>
    <message>
        <source>Error:
The settings file is read-only. It is left as it is; changes to the settings are not saved</source>
        <translation>エラー:
設定ファイルは読み取り専用です。ファイルはそのまま残ります。設定の変更は保存されません</translation>
    </message>
    <message>
        <source>Error:
The folder of the settings file is read-only; changes to the settings are not saved</source>
        <translation>エラー:
設定ファイルのフォルダーは読み取り専用です。設定の変更は保存されません</translation>
    </message>
    <message>
        <source>Error:
The database is from a newer version of the app. It is only read; nothing is saved in it</source>
        <translation>エラー:
このデータベースは新しいバージョンのアプリのものです。読み取りのみで、保存はしません</translation>
    </message>
    <message>
        <source>Error:
There is no room left for the settings file; changes to the settings may not be saved</source>
        <translation>エラー:
設定ファイルを保存する空き容量がありません。設定の変更は保存されない可能性があります</translation>
    </message>
    <message>
        <source>This machine no longer exists</source>
        <translation>この機械はもう存在しません</translation>
    </message>
</context>
</TS>
