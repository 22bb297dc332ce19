<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>バージョン %1 (ビルド %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>このアプリは工作機械で Vandrel 測定製品を使うための無料の補助ツールです。入力内容から Vandrel 測定サイクルの NC 呼び出しを作成します。アプリまたはサイクルをインストールする方は、ここに記載された保証および責任の除外に同意したものとみなされます。</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>初めて使う前に、マクロソフトウェアとそのパラメータが機械で正しく設定されていることを確認してください。誤ったパラメータは機械を予期せず動かし、損傷させるおそれがあります。アプリと制御装置への入力内容はお客様の責任です。</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>アプリを開くだけでは個人データは収集されません。</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>マクロ呼び出しはそのページの星ボタンで保存できます。お気に入りはここに表示されます。</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>ホーム画面またはメニューで製品を選び、ウィンドウ下部に表示される手順に従ってください。</translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Raylance</source>
        <translation>Raylance</translation>
    </message>
</context>
<context>
    <name>Machines</name>
    <message>
        <source>Machines</source>
        <translation>機械</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>単位</translation>
    </message>
</context>
</TS>
