-- Demo archive: the euro is the price list's own currency (VALUTAPREZZI 11).
UPDATE VALUTE SET IDVALUTA = 11 WHERE CODICE = 'EUR';
