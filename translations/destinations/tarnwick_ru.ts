<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>About</name>
    <message>
        <source>Version %1 (build %2)</source>
        <translation>Версия %1 (сборка %2)</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Ваше сообщение</translation>
    </message>
</context>
<context>
    <name>DisclaimerPage</name>
    <message>
        <source>This app is a free aid for working with Vandrel measuring products on machine tools. It writes NC calls of the Vandrel measuring cycles from your entries. Whoever installs the app or the cycles accepts the exclusions of warranty and liability stated here.</source>
        <translation>Это приложение — бесплатный помощник для работы с измерительными продуктами Vandrel на станках. По вашим данным оно составляет NC-вызовы измерительных циклов Vandrel. Устанавливая приложение или циклы, вы принимаете указанные здесь исключения гарантии и ответственности.</translation>
    </message>
    <message>
        <source>Before the first use, check that the macro software and its parameters are set up correctly on the machine: wrong parameters can move the machine unexpectedly and damage it. You answer for what you enter into the app and into the control.</source>
        <translation>Перед первым использованием проверьте, что макропрограммы и их параметры правильно настроены на станке: неверные параметры могут неожиданно сдвинуть станок и повредить его. Вы отвечаете за то, что вводите в приложение и в систему ЧПУ.</translation>
    </message>
    <message>
        <source>Merely opening the app collects no personal data.</source>
        <translation>Простое открытие приложения не собирает персональных данных.</translation>
    </message>
</context>
<context>
    <name>Favorites</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Keep a macro call with the star button of its page; your favorites are listed here.</source>
        <translation>Сохраните вызов макроса кнопкой со звёздочкой на его странице; ваше избранное появится здесь.</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Choose a product on the home page or in the menu, then follow the steps shown at the bottom of the window.</source>
        <translation>Выберите продукт на главной странице или в меню, затем следуйте шагам внизу окна.</translation>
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
        <translation>Станки</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Единица измерения</translation>
    </message>
</context>
</TS>
