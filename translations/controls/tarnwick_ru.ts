<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Только положительные числа</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>Знак минус только в начале</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Только цифры и один десятичный разделитель</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Только один десятичный разделитель</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Не более 4 цифр до запятой</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Не более %1 цифр после запятой</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Только целые числа</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Только цифры</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Только числа от 1 до %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Не более %1 цифр</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательное поле</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Неполное число</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Должно быть больше 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Не должен быть больше радиуса</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Введите отрицательное число</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>База данных заблокирована другой программой</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Не удаётся открыть базу данных</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Проведите обратно для отмены</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Ошибка удаления из базы данных</translation>
    </message>
</context>
</TS>
