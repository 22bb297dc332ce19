<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Задать ЧПУ по умолчанию</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>ЧПУ по умолчанию</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Задать станок по умолчанию</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Станок по умолчанию</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Щупы</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Задать абсолютный размер</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Задать относительный размер</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Выбранный язык</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Показывать время вывода</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Мин. достоверность</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>Список станков пуст!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Изменения на этой странице не сохраняются: файл настроек остаётся без изменений</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Ошибка:
Не удалось сохранить изменения настроек</translation>
    </message>
</context>
</TS>
